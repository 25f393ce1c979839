/*
 * Records a run as a byte body. Frames equal to the one before are only counted in `repeats`. The
 * pending count is written out before the next different frame or checkpoint, so records stay in
 * played order. finish() is const: it writes the leftover repeats and the end record into its own
 * tail and leaves body untouched, so it can be called more than once. It then puts the magic, the
 * version, the length pair and the header fields before the body and a checksum after it.
 */
#include "replay/replayWriter.h"

#include "replay/replayHash.h"
#include "replay/snapshotCodec.h"
#include "shell/atomicFile.h"

namespace {

// Cut to maxTextLength, the bound the reader applies to every text.
std::string clipped(const std::string& s) { return s.substr(0, replayLimits::maxTextLength); }

void writeHeaderFields(const replayHeader& h, byteSink& out) {
    out.text(clipped(h.gameVersion));
    out.fixed(h.contentHash, 8);
    out.signedVarint(h.campaign);
    out.fixed(h.seed, 8);
    out.signedVarint(h.speedPercent);
    // Settings past maxSettings are left out, since the reader refuses a larger count.
    const std::size_t count = h.settings.size() < replayLimits::maxSettings ? h.settings.size()
                                                                            : replayLimits::maxSettings;
    out.varint(count);
    for (std::size_t i = 0; i < count; ++i) {
        out.text(clipped(h.settings[i].name));
        out.signedVarint(h.settings[i].value);
    }
}

void writeEnd(const replayEnd& end, byteSink& out) {
    out.byte(replayTag::end);
    out.varint(end.finalFrame);
    out.signedVarint(end.seconds);
    out.signedVarint(end.frames);
    out.signedVarint(end.kills);
    out.signedVarint(end.wave);
    out.fixed(end.stateHash, 8);
}

}  // namespace

replayWriter::replayWriter(const replayHeader& h) : header(h) {}

bool replayWriter::addFrame(const inputSnapshot& snapshot) {
    // Once spoilt, every later frame is refused too.
    if (spoilt || frames >= replayLimits::maxFrames) {
        spoilt = true;
        return false;
    }
    ++frames;
    if (snapshot == previous) {
        ++repeats;
        return true;
    }
    flushRepeats();
    snapshotCodec::encode(previous, snapshot, body);
    previous = snapshot;
    return true;
}

void replayWriter::flushRepeats() {
    snapshotCodec::encodeRepeat(repeats, body);
    repeats = 0;
}

bool replayWriter::checkpointDue() const {
    // Due at frame 0, since lastCheckpoint starts at -1. After a checkpoint at 90 it is not due
    // again until frames reaches 180.
    return frames % checkpointEvery == 0 && lastCheckpoint != frames;
}

bool replayWriter::addCheckpoint(uint64_t stateHash) {
    if (lastCheckpoint == frames) return false;
    flushRepeats();
    body.byte(replayTag::checkpoint);
    body.fixed(stateHash, 8);
    lastCheckpoint = frames;
    return true;
}

std::string replayWriter::finish(const replayEnd& end) const {
    if (spoilt) return std::string();
    byteSink fields;
    writeHeaderFields(header, fields);
    byteSink tail;
    snapshotCodec::encodeRepeat(repeats, tail);
    replayEnd last = end;
    // Set from the frames counted, because the reader requires finalFrame to equal the frames it
    // decodes.
    last.finalFrame = frames;
    writeEnd(last, tail);

    const std::size_t size =
        replayLimits::fieldsAt + fields.size() + body.size() + tail.size() + replayLimits::checksumSize;
    if (size > replayLimits::maxFileBytes) return std::string();  // no reader would take it
    // size is at most maxFileBytes here, so it fits in 32 bits.
    const uint32_t total = static_cast<uint32_t>(size);
    byteSink file;
    file.raw(std::string(replayLimits::magic, replayLimits::magicSize));
    file.fixed(replayLimits::formatVersion, 2);
    // The length twice, the second time inverted: a cut-off file tells
    // itself from one whose length bytes were damaged.
    file.fixed(total, 4);
    file.fixed(~total, 4);
    file.raw(fields.bytes());
    file.raw(body.bytes());
    file.raw(tail.bytes());
    file.fixed(replayHash::of(file.bytes().data(), file.size()), replayLimits::checksumSize);
    return file.bytes();
}

bool replayWriter::save(const std::string& path, const replayEnd& end) const {
    const std::string bytes = finish(end);
    return !bytes.empty() && atomicFile::write(path, bytes);
}

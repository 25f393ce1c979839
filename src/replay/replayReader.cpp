/*
 * Turns a replay's bytes into its header, per-frame input, checkpoints and end record, or refuses
 * them. parse() first runs checkWhole() over the fixed prefix, the length pair and the checksum,
 * and only then reads the fields between the prefix and the checksum through one byteSource.
 * Records are read in a loop until an end tag. Every failure goes through refuse(), which clears
 * all read data via forget() and records the reason and message, so only a fully read file leaves
 * data behind.
 */
#include "replay/replayReader.h"

#include <climits>
#include <cstring>

#include "replay/byteSource.h"
#include "replay/replayHash.h"
#include "replay/snapshotCodec.h"
#include "shell/regularFile.h"

namespace {

using replayLimits::checksumSize;
using replayLimits::fieldsAt;
using replayLimits::versionAt;

// The bounds given to signedVarint are the int range, so the cast never changes the value.
int readInt(byteSource& in) { return static_cast<int>(in.signedVarint(INT_MIN, INT_MAX)); }

}  // namespace

replayCheck replayReader::load(const std::string& path) {
    std::string bytes;
    // One byte past the bound tells a file that is too large.
    if (!regularFile::read(path.c_str(), replayLimits::maxFileBytes + 1, bytes))
        return refuse(replayCheck::missing, "missing, unreadable or not a regular file");
    return parse(bytes);
}

void replayReader::forget() {
    head = replayHeader();
    input.clear();
    marks.clear();
    last = replayEnd();
}

replayCheck replayReader::refuse(replayCheck reason, const std::string& message) {
    forget();
    result = reason;
    why = message;
    return reason;
}

replayCheck replayReader::parse(const std::string& bytes) {
    const replayCheck whole = checkWhole(bytes);
    if (whole != replayCheck::readable) return whole;
    // Clears the previous file's data: readHeader appends settings and the records append frames
    // and checkpoints, so without this a second parse would add to the first.
    forget();
    // The source stops before the checksum, so the atEnd() check below rejects any bytes left
    // between the end record and the checksum.
    byteSource in(bytes, fieldsAt, bytes.size() - checksumSize);
    if (!readHeader(in)) return refuse(replayCheck::damaged, "damaged: its header does not hold");
    if (!readRecords(in) || !in.atEnd())
        return refuse(replayCheck::damaged,
                      "damaged: its records do not hold (at byte " + std::to_string(in.offset()) + ")");
    result = replayCheck::readable;
    why.clear();
    return result;
}

// Everything but the records: the size bound, the magic word, the format
// version, the length and the checksum.
replayCheck replayReader::checkWhole(const std::string& bytes) {
    const std::size_t size = bytes.size();
    if (size > replayLimits::maxFileBytes) return refuse(replayCheck::tooLarge, "larger than 8 MiB");
    if (size == 0) return refuse(replayCheck::notReplay, "an empty file");
    // Compares only as many magic bytes as the file holds, so a short file that starts like a
    // replay is reported as cut off rather than as not a replay.
    const std::size_t seen = size < replayLimits::magicSize ? size : replayLimits::magicSize;
    if (std::memcmp(bytes.data(), replayLimits::magic, seen) != 0)
        return refuse(replayCheck::notReplay, "not a VORK replay");
    if (size < fieldsAt) return refuse(replayCheck::truncated, "cut off in its first bytes");
    byteSource prefix(bytes, versionAt, fieldsAt);
    const uint64_t version = prefix.fixed(2);
    if (version != replayLimits::formatVersion)
        return refuse(replayCheck::otherVersion, "replay format " + std::to_string(version) +
                                                     ", this game reads format " +
                                                     std::to_string(replayLimits::formatVersion));
    const uint64_t length = prefix.fixed(4);
    // The second length must be the complement of the first, for example 0x00000400 and
    // 0xfffffbff, whose xor is 0xffffffff. Only when the length holds is a short file taken as cut
    // off rather than damaged.
    if ((prefix.fixed(4) ^ length) != 0xffffffffu || length > replayLimits::maxFileBytes ||
        length < fieldsAt + checksumSize)
        return refuse(replayCheck::damaged, "damaged: its length does not hold");
    if (size < length)
        return refuse(replayCheck::truncated,
                      "cut off after " + std::to_string(size) + " of " + std::to_string(length) + " bytes");
    if (size > length) return refuse(replayCheck::damaged, "damaged: bytes beyond its end");
    byteSource sum(bytes, size - checksumSize, size);
    // The checksum covers every byte before it, the magic and prefix included, and is compared
    // with the fixed-width value in the last checksumSize bytes.
    if (replayHash::of(bytes.data(), size - checksumSize) != sum.fixed(checksumSize))
        return refuse(replayCheck::damaged, "damaged: its checksum does not match");
    return replayCheck::readable;
}

bool replayReader::readHeader(byteSource& in) {
    head.gameVersion = in.text(replayLimits::maxTextLength);
    head.contentHash = in.fixed(8);
    head.campaign = readInt(in);
    head.seed = in.fixed(8);
    head.speedPercent = readInt(in);
    // The count is bounded by maxSettings, and the loop stops at the first failed read, so a
    // damaged count cannot add many empty settings.
    const std::size_t count = static_cast<std::size_t>(in.varint(replayLimits::maxSettings));
    for (std::size_t i = 0; i < count && !in.failed(); ++i) {
        replaySetting setting;
        setting.name = in.text(replayLimits::maxTextLength);
        setting.value = in.signedVarint(INT64_MIN, INT64_MAX);
        head.settings.push_back(setting);
    }
    return !in.failed();
}

bool replayReader::readRecords(byteSource& in) {
    bool ended = false;
    while (!ended) {
        const unsigned tag = in.byte();
        if (in.failed() || !readRecord(tag, in, ended)) return false;
    }
    return true;
}

bool replayReader::readRecord(unsigned tag, byteSource& in, bool& ended) {
    // The first frame is decoded against a default snapshot, the same starting point the writer
    // uses.
    const inputSnapshot previous = input.empty() ? inputSnapshot() : input.back();
    // input never grows past maxFrames: a frame needs room > 0 and a repeat is capped at room. So
    // this subtraction never wraps.
    const uint32_t room = replayLimits::maxFrames - static_cast<uint32_t>(input.size());
    if (tag < replayTag::frameFlagsEnd) {
        inputSnapshot now;
        if (room == 0 || !snapshotCodec::decode(tag, previous, in, now)) return false;
        input.push_back(now);
        return true;
    }
    // Tags from frameFlagsEnd up to repeatLong are repeat records. A count of 0 means out of range
    // and fails the file.
    if (tag <= replayTag::repeatLong) {
        const uint32_t count = snapshotCodec::repeatCount(tag, in, room);
        input.insert(input.end(), count, previous);
        return count > 0;
    }
    if (tag == replayTag::checkpoint) {
        replayCheckpoint mark;
        // A checkpoint holds the state after the frames read so far, matching the writer, which
        // stamps it with its frame count.
        mark.frame = static_cast<uint32_t>(input.size());
        mark.stateHash = in.fixed(8);
        // One state per frame count, in the order they were played.
        if (!marks.empty() && marks.back().frame >= mark.frame) return false;
        marks.push_back(mark);
        return !in.failed();
    }
    // Any tag that is not end is unknown and fails the file.
    ended = tag == replayTag::end;
    return ended && readEnd(in);
}

bool replayReader::readEnd(byteSource& in) {
    last.finalFrame = static_cast<uint32_t>(in.varint(replayLimits::maxFrames));
    last.seconds = readInt(in);
    last.frames = readInt(in);
    last.kills = readInt(in);
    last.wave = readInt(in);
    last.stateHash = in.fixed(8);
    // The end record must name exactly the number of frames decoded.
    return !in.failed() && last.finalFrame == input.size();
}

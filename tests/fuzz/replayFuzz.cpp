// The replay reader on any bytes: reading never fails or hangs, and what it
// accepts is a well-formed run (its frames counted by the end record, its
// state hashes in order within the run) that writes and reads back the same.
//
// Random bytes seldom carry a valid checksum, so an input whose first byte is
// odd has its length and checksum stamped anew before reading: the records
// behind the checksum get fuzzed too.
#include <cstdint>
#include <string>

#include "fuzzFile.h"
#include "replay/replayHash.h"
#include "replay/replayReader.h"
#include "replay/replayWriter.h"

namespace {

// The length is stored at byte 10 as 4 bytes, followed by its bitwise complement at byte 14, so
// the remaining fields begin at 18. The checksum takes the last 8 bytes of the file.
const std::size_t lengthAt = 10, fieldsAt = 18, checksumSize = 8;

// Writes v low byte first into width bytes starting at at. For example, v = 0x0102 with width 4
// gives 02 01 00 00. The caller must make sure at + width fits inside bytes.
void putFixed(std::string& bytes, std::size_t at, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// Inputs shorter than 26 bytes cannot hold the length fields and a checksum, so they are left as
// they are.
void restamp(std::string& bytes) {
    if (bytes.size() < fieldsAt + checksumSize) return;
    const uint32_t length = static_cast<uint32_t>(bytes.size());
    // The length and its complement lie inside the hashed body, so they are stamped before the
    // hash is taken. Hashing first would leave the checksum out of date.
    putFixed(bytes, lengthAt, length, 4);
    putFixed(bytes, lengthAt + 4, ~length, 4);
    const std::size_t body = bytes.size() - checksumSize;
    putFixed(bytes, body, replayHash::of(bytes.data(), body), 8);
}

// Compares field by field. The settings must match pair by pair in the same order, not as a set.
bool sameRun(const replayReader& a, const replayReader& b) {
    const replayHeader& x = a.header();
    const replayHeader& y = b.header();
    if (x.gameVersion != y.gameVersion || x.contentHash != y.contentHash || x.campaign != y.campaign ||
        x.seed != y.seed || x.speedPercent != y.speedPercent || x.settings.size() != y.settings.size())
        return false;
    for (std::size_t i = 0; i < x.settings.size(); ++i)
        if (x.settings[i].name != y.settings[i].name || x.settings[i].value != y.settings[i].value) return false;
    if (a.frames().size() != b.frames().size() || a.checkpoints().size() != b.checkpoints().size()) return false;
    for (std::size_t i = 0; i < a.frames().size(); ++i) {
        const inputSnapshot& p = a.frames()[i];
        const inputSnapshot& q = b.frames()[i];
        if (p.held != q.held || p.pressed != q.pressed || p.released != q.released || p.aimX != q.aimX ||
            p.aimY != q.aimY || p.stickX != q.stickX || p.stickY != q.stickY)
            return false;
    }
    for (std::size_t i = 0; i < a.checkpoints().size(); ++i)
        if (a.checkpoints()[i].frame != b.checkpoints()[i].frame ||
            a.checkpoints()[i].stateHash != b.checkpoints()[i].stateHash)
            return false;
    const replayEnd& e = a.end();
    const replayEnd& f = b.end();
    return e.finalFrame == f.finalFrame && e.seconds == f.seconds && e.frames == f.frames && e.kills == f.kills &&
           e.wave == f.wave && e.stateHash == f.stateHash;
}

void checkRun(const replayReader& reader) {
    // The checkpoint rules are checked here. A checkpoint may sit at frame 0 or at
    // frames().size(), which means after the last frame. The frame numbers must rise strictly.
    // With 3 frames, checkpoints at 0, 2 and 3 pass, two at 2 fail, and one at 4 fails.
    if (reader.end().finalFrame != reader.frames().size()) fuzzFault("the end record miscounts the frames");
    uint32_t after = 0;
    for (std::size_t i = 0; i < reader.checkpoints().size(); ++i) {
        const uint32_t frame = reader.checkpoints()[i].frame;
        if (frame > reader.frames().size()) fuzzFault("a state hash lies past the last frame");
        if (i > 0 && frame <= after) fuzzFault("the state hashes are out of order");
        after = frame;
    }
}

// The run written again by the game's own writer.
std::string rewrite(const replayReader& reader) {
    replayWriter writer(reader.header());
    std::size_t mark = 0;
    const std::vector<replayCheckpoint>& marks = reader.checkpoints();
    for (const inputSnapshot& s : reader.frames()) {
        // A checkpoint at frame k is written once k frames have been written. With checkpoints at
        // 0 and 2, the first goes before frame 0 and the second before frame 2.
        while (mark < marks.size() && marks[mark].frame == writer.frameCount())
            writer.addCheckpoint(marks[mark++].stateHash);
        writer.addFrame(s);
    }
    while (mark < marks.size()) writer.addCheckpoint(marks[mark++].stateHash);
    return writer.finish(reader.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const std::string input = fuzzPath("replay.vrp");
    // The first byte only chooses whether to restamp and is not part of the file, so an empty
    // input has nothing to read.
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) restamp(bytes);
    writeInput(input, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());

    replayReader reader;
    const replayCheck check = reader.load(input);
    // A load counts as readable exactly when it leaves no message.
    if ((check == replayCheck::readable) != reader.message().empty()) fuzzFault("a refusal without its reason");
    if (check != replayCheck::readable) {
        if (!reader.frames().empty() || !reader.checkpoints().empty()) fuzzFault("a refused file left frames behind");
        return 0;
    }
    checkRun(reader);
    const std::string again = rewrite(reader);
    if (again.empty()) fuzzFault("an accepted run could not be written again");
    replayReader second;
    // The rewritten bytes are parsed from memory instead of from the file.
    if (second.parse(again) != replayCheck::readable) fuzzFault("a written run was refused");
    if (!sameRun(reader, second)) fuzzFault("the run written again read back differently");
    return 0;
}

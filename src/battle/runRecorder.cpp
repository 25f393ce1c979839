/*
 * Drives a replayWriter through one run. begin opens it with a first checkpoint and notes the
 * start time. end finishes it and keeps its bytes, and with a folder set writes them atomically
 * under a new name.
 */
#include "battle/runRecorder.h"

#include "shell/atomicFile.h"
#include "replay/replayFolder.h"

void runRecorder::begin(const replayHeader& header, uint64_t startHash) {
    writer.reset(new replayWriter(header));
    writer->addCheckpoint(startHash);
    campaign = header.campaign;
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &began);
}

void runRecorder::end(const replayEnd& result) {
    if (!writer) return;
    std::unique_ptr<replayWriter> done(std::move(writer));
    // A run with no frames is dropped, and the previous bytes and name stay.
    if (done->frameCount() == 0) return;
    bytes = done->finish(result);
    name.clear();
    if (folder.empty() || bytes.empty()) return;
    const replayFolder runs(folder);
    if (!runs.make()) return;
    const std::string file = runs.newFileName(campaign, began);
    if (atomicFile::write(runs.file(file), bytes)) name = file;
}

void runRecorder::prune(const std::set<std::string>& keep) const {
    if (!folder.empty()) replayFolder(folder).prune(keep);
}

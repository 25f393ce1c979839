/*
 * The base listener's handlers do nothing; current() gives the installed listener, or a static
 * silent one while none, or null, is installed.
 */
#include "events/eventSink.h"

namespace {

eventSink silent;
eventSink* installed = nullptr;

}  // namespace

eventSink::~eventSink() {}

void eventSink::report(int, int) {}
void eventSink::setScene(int) {}
void eventSink::setStage(int, int, int, int) {}
void eventSink::setVolumes(int, int) {}
void eventSink::setMuted(bool) {}

eventSink& eventSink::current() { return installed ? *installed : silent; }

void eventSink::install(eventSink* sink) { installed = sink; }

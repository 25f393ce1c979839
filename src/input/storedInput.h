#ifndef VORK_INPUT_STOREDINPUT_H
#define VORK_INPUT_STOREDINPUT_H

#include <cstddef>
#include <vector>

#include "input/inputSource.h"

// The passes of a recorded run handed back one a poll, pass flags and all;
// nothing once they run out.
class storedInput : public inputSource {
public:
    explicit storedInput(std::vector<inputSnapshot> passes) : passes(std::move(passes)) {}

    inputSnapshot poll(bool) override { return next < passes.size() ? passes[next++] : inputSnapshot(); }
    bool storedPasses() const override { return true; }
    bool frameDue(bool) override { return next < passes.size() && !passes[next].wasReleased(passNoFrame); }

    std::size_t played() const { return next; }
    bool finished() const { return next >= passes.size(); }
    std::size_t size() const { return passes.size(); }

private:
    std::vector<inputSnapshot> passes;
    std::size_t next = 0;
};

#endif

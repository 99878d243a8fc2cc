// What the game loop needs of a platform: events in, a frame out.
#pragma once

namespace Engine {

class Backend {
public:
    virtual ~Backend() = default;
    // Queues pointer input and notices quit and background requests.
    virtual void PollEvents() = 0;
    // Draws the current frame.
    virtual void Present() = 0;
    // A short vibration of the device, where it has a vibrator.
    virtual void Vibrate(int milliseconds) { (void)milliseconds; }
};

// For tests and headless runs: no window, no events, nothing drawn.
class NullBackend final : public Backend {
public:
    void PollEvents() override {}
    void Present() override {}
};

}  // namespace Engine

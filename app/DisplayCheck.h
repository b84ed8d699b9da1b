#pragma once

namespace sirius {

// While the application object connects to the window system, Qt's complaints
// are held back. If no display can be reached, Qt would abort with a core
// dump; instead the program prints one line in German and English that says
// what it needs and how to run it without a desktop, and exits with code 1.
// Once the application object exists, call release() to hand the held-back
// messages on as usual.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    void release();
};

// The line printed when no graphical display can be reached.
extern const char* const kNoDisplayMessage;

} // namespace sirius

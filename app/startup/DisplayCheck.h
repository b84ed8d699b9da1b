#pragma once

namespace sirius {

// While the application object connects to the window system: if no display
// can be reached, Qt would abort with a core dump; instead the program prints
// one line in German and English that says what it needs and how to run it
// without a desktop, and exits with code 1. The platform plugin's own
// complaints on the way there (Qt's categories qt.qpa.*) are left out, so that
// the line stands alone; every other message is written as Qt writes it.
// Once the application object exists, release() gives Qt back its own handler
// of messages (the destructor does so at the latest).
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    void release();

private:
    bool released_ = false;
};

// The line printed when no graphical display can be reached.
extern const char* const kNoDisplayMessage;

} // namespace sirius

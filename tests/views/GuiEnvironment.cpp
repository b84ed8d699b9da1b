// Fonts and painting need a QGuiApplication; one lives for the whole test run.
// Registered before main, so every suite of this program finds it.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt wants a private run-time folder and complains without one.
        if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
            runtimeDir_ = std::make_unique<QTemporaryDir>(); // owner-only access
            if (runtimeDir_->isValid())
                qputenv("XDG_RUNTIME_DIR", runtimeDir_->path().toLocal8Bit());
        }
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override {
        app_.reset();
        runtimeDir_.reset();
    }

private:
    int argc_ = 1;
    char name_[16] = "views_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QTemporaryDir> runtimeDir_;
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

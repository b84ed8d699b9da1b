/*
 * Hands the arguments to runApplication() and returns its exit code.
 */
#include "startup/Application.h"

int main(int argc, char** argv) {
    return sirius::runApplication(argc, argv);
}

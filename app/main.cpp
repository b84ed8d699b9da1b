#include "Application.h"

int main(int argc, char** argv) {
    return sirius::RunApplication(argc, argv);
}

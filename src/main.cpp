/*
 * Hands the command line and build details to app::Main, returning its result.
 */
#include "app/BuildInfo.h"
#include "app/Command.h"

int main(int argc, char** argv) { return app::Main(argc, argv, app::ThisBuild()); }

/*
 * Starts the application server and returns its result as exit code.
 */
#include "kv/appcore/ServerMain.h"

int main(int argc, char** argv) { return appsrv::serverMain(argc, argv); }

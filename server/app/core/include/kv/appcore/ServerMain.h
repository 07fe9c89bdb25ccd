#pragma once

namespace appsrv {

// appserver --db FILE --port N [--bind ADDR] [--schema DIR]... [--demo] [--log-calls FILE]
//           [--call-limit SECONDS]
// Creates the database from the schema folders (and the demo folder) when the file does not exist,
// listens (loopback unless told otherwise), prints "appserver listening on ADDR:PORT" and serves
// until SIGINT or SIGTERM, which stop the running statements. Answers the process exit code.
int serverMain(int argc, char** argv);

} // namespace appsrv

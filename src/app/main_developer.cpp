/*
 * Starts the developer build with a local default endpoint and the developer tools.
 */
#include "app/client.h"
#include "devtools/devtools.h"

int main(int argc, char** argv) {
    return Vorn::RunClient(argc, argv, {.dev = true, .test = false, .demo = false, .appUrl = "http://127.0.0.1:15000"},
                           Vorn::RegisterDevtools);
}

#include "app/client.h"

int main(int argc, char** argv) {
    return Vorn::RunClient(argc, argv, {.dev = true, .test = false, .demo = false, .appUrl = "http://127.0.0.1:15000"});
}

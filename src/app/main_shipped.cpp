/*
 * Starts the client with dev, test and demo switched off.
 */
#include "app/client.h"

int main(int argc, char** argv) {
    return Vorn::RunClient(argc, argv, {.dev = false, .test = false, .demo = false});
}

#include "app/client.h"

int main(int argc, char** argv) {
    return Vorn::RunClient(argc, argv, {.dev = true, .test = false, .demo = false});
}

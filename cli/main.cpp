#include "chart_cli.h"

int main(int argc, char *argv[])
{
    return cli::run(argc, argv);
}

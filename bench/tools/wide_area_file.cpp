// Writes the benchmarks' wide-area random scenario as an importable
// scenario file, for runs of the real program: wide_area_file FILE [FLIGHTS]
// (999 flights unless told, the most an import holds).
#include "../wide_area_scenarios.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [FLIGHTS]\n", argv[0]);
        return 2;
    }
    const qint64 flights = argc > 2 ? std::atoll(argv[2]) : cvn::bench::kImportFlights;
    const QString problem = cvn::bench::writeWideAreaFile(QString::fromLocal8Bit(argv[1]), flights);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}

#pragma once
// Generated input files for the toolkit's differential tests and benchmarks.
#include <sstream>
#include <string>

namespace redes {

// Extended-period network of lado x lado junctions over 48 h: bombas curve pumps lift from
// reservoirs on the edges, tanques tanks float on the grid, demands follow a daily pattern.
inline std::string RedConBombasYTanques(int lado, int bombas, int tanques)
{
    std::ostringstream s;
    auto id = [](int i, int j) { return "J" + std::to_string(i) + "_" + std::to_string(j); };
    s << "[JUNCTIONS]\n";
    for (int i = 0; i < lado; ++i)
        for (int j = 0; j < lado; ++j)
            s << id(i, j) << "\t" << (i * 7 + j * 11) % 31 << "\t" << 0.05 + 0.05 * ((i * 3 + j) % 6) << "\tPD\n";
    for (int b = 0; b < bombas; ++b) s << "N" << b << "\t0\t0\n";
    s << "[RESERVOIRS]\n";
    for (int b = 0; b < bombas; ++b) s << "R" << b << "\t" << b % 4 << "\n";
    s << "[TANKS]\n";
    for (int t = 0; t < tanques; ++t) s << "T" << t << "\t" << 42 + t % 5 << "\t4\t0.5\t12\t" << 14 + 2 * (t % 3) << "\n";
    s << "[PIPES]\n";
    for (int i = 0; i < lado; ++i)
        for (int j = 0; j < lado; ++j) {
            const int d = 150 + 50 * ((i / 5 + j / 5) % 4);
            if (j + 1 < lado) s << "H" << i << "_" << j << "\t" << id(i, j) << "\t" << id(i, j + 1) << "\t" << 120 + (i * j) % 90 << "\t" << d << "\t" << 100 + (i + j) % 40 << "\n";
            if (i + 1 < lado) s << "V" << i << "_" << j << "\t" << id(i, j) << "\t" << id(i + 1, j) << "\t" << 100 + (i + 2 * j) % 120 << "\t" << d << "\t" << 110 + (i * 3 + j) % 30 << "\n";
        }
    // reservoirs around the edges through a short pipe and a pump, tanks spread inside
    for (int b = 0; b < bombas; ++b) {
        const int k = b * 4 * (lado - 1) / bombas;
        const int lado4 = k / (lado - 1), pos = k % (lado - 1);
        const int i = lado4 == 0 ? 0 : lado4 == 1 ? pos : lado4 == 2 ? lado - 1 : lado - 1 - pos;
        const int j = lado4 == 0 ? pos : lado4 == 1 ? lado - 1 : lado4 == 2 ? lado - 1 - pos : 0;
        s << "S" << b << "\tN" << b << "\t" << id(i, j) << "\t50\t400\t130\n";
    }
    for (int t = 0; t < tanques; ++t) {
        const int i = lado / 4 + (t * lado / 2) / tanques, j = lado / 3 + (t * 7) % (lado / 3);
        s << "A" << t << "\tT" << t << "\t" << id(i, j) << "\t150\t300\t130\n";
    }
    s << "[PUMPS]\n";
    for (int b = 0; b < bombas; ++b) s << "B" << b << "\tR" << b << "\tN" << b << "\tHEAD C" << b % 3 << "\n";
    s << "[CURVES]\nC0 0 75\nC0 60 65\nC0 120 40\nC1 0 72\nC1 50 62\nC1 100 38\nC2 80 60\n";
    s << "[PATTERNS]\nPD 0.4 0.3 0.3 0.4 0.6 0.9 1.3 1.5 1.4 1.2 1.1 1.0\n";
    s << "PD 1.0 1.1 1.0 0.9 1.0 1.2 1.4 1.3 1.0 0.8 0.6 0.5\n";
    s << "[TIMES]\nDuration 48:00\nHydraulic Timestep 1:00\nPattern Timestep 1:00\n";
    s << "[OPTIONS]\nUnits LPS\nHeadloss H-W\n[END]\n";
    return s.str();
}

}  // namespace redes

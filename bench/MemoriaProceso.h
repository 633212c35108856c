#pragma once
// Memory of the benchmark process read from /proc/self/status.
#include <fstream>
#include <string>

// A field of the status in MB ("VmRSS:" resident, "VmHWM:" peak resident).
inline double LeerMB(const char* campo) {
    std::ifstream status("/proc/self/status");
    std::string linea;
    while (std::getline(status, linea))
        if (linea.rfind(campo, 0) == 0) return std::stod(linea.substr(std::string(campo).size())) / 1024.0;
    return 0;
}

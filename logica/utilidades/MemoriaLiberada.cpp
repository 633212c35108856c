/*
 * Fixes two glibc malloc thresholds for the whole process, which also stops their automatic
 * adjustment.
 */
#include "logica/utilidades/MemoriaLiberada.h"

#include <malloc.h>

void ConservarMemoriaLiberada() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

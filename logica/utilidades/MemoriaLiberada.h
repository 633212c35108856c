#pragma once
// How the process's allocator gives memory back to the system.

// Memory freed stays with the process for its next use (blocks up to 32 MB come from the heap and
// up to 256 MB of free heap is kept), instead of being handed back and faulted in again page by
// page at every save or open of a large network.
void ConservarMemoriaLiberada();

// C interface of the toolkit: project, pattern, node and link functions.
#include "toolkit/nalvoend.h"

extern "C" {

int ENclose(void) { return 0; }

}  // extern "C"

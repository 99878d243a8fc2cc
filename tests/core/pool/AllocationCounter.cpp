// This program's counting operator new.
#include "harness/ReplaceGlobalNew.h"

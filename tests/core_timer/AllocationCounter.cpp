// This program's counting operator new.
#include "core_events/ReplaceGlobalNew.h"

// The date keys live in records/date_key.h, beside the records that store
// them; this name stays for code written before they moved.
#pragma once

#include "records/date_key.h"

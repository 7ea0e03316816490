#pragma once

// Other programs' palette formats: the writers Export uses and the readers Import uses.
#include "ase_format.h"
#include "css_writer.h"
#include "exchange_file.h"
#include "exchange_palette.h"
#include "gpl_format.h"

#pragma once

// The palette text file: its writer, its reader and its parser.
#include "palette_file_error.h"
#include "palette_parser.h"
#include "palette_reader.h"
#include "palette_writer.h"

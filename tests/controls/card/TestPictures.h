// TestPictures.h: small card pictures of the tests' own, registered under the real resource names.
#pragma once

#include <string>
#include <vector>

// Every face and back name, in the order of the suits and of the back designs.
std::vector<std::string> AllPictureNames();

// Registers a picture for every name except those in `missing`: 71 x 96, 8 bits,
// with the black outline and cut corners, white outside the corners, and an
// inside of its own for each name. Call once per program.
void RegisterTestPictures(const std::vector<std::string>& missing);

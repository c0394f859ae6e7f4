// What tests/checks/include-floors.cmake must refuse: a file of a folder given no floor.
#pragma once

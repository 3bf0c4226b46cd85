// The project file association, checked at every start, and the system
// version check that tells whether gradient fill is available.
#pragma once

void CheckFileAssociation();
void CheckGradientSupport();

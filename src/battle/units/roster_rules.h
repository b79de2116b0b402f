#pragma once

class Findings;

// For check-content: every kind of unit has a card and its three models, and they agree with each other.
void CheckRoster(Findings& findings);

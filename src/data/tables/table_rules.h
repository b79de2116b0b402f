#pragma once

class Findings;

// What check-content holds across files.

// No two entries of a table share a key, and no two cards an id or a kind.
void CheckTableKeys(Findings& findings);
// Every UnitCardId field of every asset, template and scene names a card, or None.
void CheckNamedKinds(Findings& findings);

// Reverse lookups of the control-data ids and the proposal of ids for
// registered control variables that have none.
#pragma once

#include <string>

class CVariableBasis;

// The registered variable whose key has this id, or null. The id map is
// built from the list of control variables on first use and never updated:
// variables registered later are not found.
CVariableBasis* gib_variable_zu_id(int id);
// The same by key; null for a key without id.
CVariableBasis* gib_variable_zu_schluessel(const std::string& schluessel);

// Writes "steuer_daten_ids.txt" in the working directory: one line
//    smap_sch_id["<key>"] = <id>;
// for each registered control variable (user-interface sections excluded)
// without id, numbered on from the largest id of a registered variable.
// Writes nothing when the file cannot be opened.
void schreibe_steuer_daten_ids();

// STAND-IN until the customer location blocks, stages, stations and
// interruption values of the fault element are merged: weak definitions
// that write nothing, so the library links. Delete this file on merge.
#include "zevav/model/stoerung_xmlelement.h"

__attribute__((weak)) void schreibe_stoerung_kunden_fehlerorte(SStoerungXml&) {}
__attribute__((weak)) void schreibe_stoerung_versorgungsstufen(SStoerungXml&) {}
__attribute__((weak)) void schreibe_stoerung_stationen(SStoerungXml&) {}
__attribute__((weak)) void schreibe_stoerung_unterbrechungswerte(SStoerungXml&) {}

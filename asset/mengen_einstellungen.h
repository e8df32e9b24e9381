// The settings of the asset quantities, registered at start-up.
#pragma once

class CQStringSteuer;

// "/Privat/Dirs/ExpMengengeruestXML": path of the last quantity XML export.
CQStringSteuer& gib_sv_privat_dirs_expmengengeruestxml();

// "/Privat/Schadenerfassung/Ausgabeverzeichnis": folder of the CSV and image
// files of the quantity list and chart.
CQStringSteuer& gib_sv_privat_schadenerfassung_ausgabeverzeichnis();

// "/Privat/AssetSimulation/Ausgabeverzeichnis": folder of the CSV and image
// exports of the asset simulation's windows (models, results).
CQStringSteuer& gib_sv_privat_assetsimulation_ausgabeverzeichnis();

// Registers every quantity setting; later calls do nothing new.
void registriere_mengen_einstellungen();

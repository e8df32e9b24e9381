// What the user administration window needs of a sector's administration
// page. The sector pages (CBasisVerwaltung) derive from it and register
// with CBenutzerVerwaltung::setze_verwaltung under their sector number.
#pragma once

class CVerwaltungsseite {
public:
    virtual ~CVerwaltungsseite() = default;
    // Adds or removes the sector's tabs for the current sector.
    virtual void zeige_reiter() {}
    // The sector's close action of the window.
    virtual void beim_schliessen() {}
    // Group id for the sector's rights pages.
    virtual void setze_gruppen_id(int) {}
};

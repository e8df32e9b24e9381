// The rows of the supply-interruption page as the list mode sees them: one
// adapter per row (CUnterbrechungItem), the rows made per list kind through
// one registry, and the services of the stage generator, the stage list, the
// single-stage dialog and the stage chart that the page, its rows and its
// list call. Each service is registered by its owner; an empty hook means
// the service is absent.
#pragma once

#include "zevav/entry/erfassungsseiten.h"

#include "foundation/steuer/cqstring.h"

#include <functional>

class CStoerung;
class CVersorgungsstufen;
class QComboBox;
class QWidget;

// What the list mode knows of a row. The row makes its adapter when it is
// bound to its stage and hands it out; the list mode owns it from then on.
class CUnterbrechungItem {
public:
    explicit CUnterbrechungItem(CVersorgungsstufen* stufe) : fstufe(stufe) {}
    virtual ~CUnterbrechungItem() = default;
    CUnterbrechungItem(const CUnterbrechungItem&) = delete;
    CUnterbrechungItem& operator=(const CUnterbrechungItem&) = delete;

    // The row widget; it declares the signals
    // entferne_item_signal(CUnterbrechungItem*) and wert_geandert_signal().
    virtual QWidget* gib_widget() { return nullptr; }
    virtual void setze_nummer(int nummer) { (void)nummer; }
    // The row's aktiviere.
    virtual void setze_editierbar(bool editierbar) { (void)editierbar; }
    virtual void lese_werte_neu() {}

    // Fills the box with the fault's stage types (ascending by code), each
    // with its long text as tool-tip, and selects the stage's type.
    virtual void lade_vuart_combo(QComboBox* box, CVersorgungsstufen* stufe);
    // Takes the type whose text the box shows into the stage and returns its
    // code; 99999999 and nothing changed when no type has that text.
    virtual int lies_vuart_combo(QComboBox* box, CVersorgungsstufen* stufe);

    CVersorgungsstufen* gib_versorgungsstufe() const { return fstufe; }

private:
    CVersorgungsstufen* fstufe;
};

// Makes the row of one stage for a list kind, with the row area as parent,
// bound at once (setze_unterbrechung with the flags its kind takes), and
// returns its adapter. neu: the user has just added the stage; form: the
// fault entry form (may be null).
using FUnterbrechungszeile = std::function<CUnterbrechungItem*(QWidget* eltern, CVersorgungsstufen* stufe,
                                                               bool leistungsbezogen, bool kundengenau, bool neu,
                                                               QWidget* form)>;

void registriere_unterbrechungszeile(EUnterbrechungsmodus art, FUnterbrechungszeile erzeuge);
// Empty while no row of that kind is registered.
const FUnterbrechungszeile& gib_unterbrechungszeile(EUnterbrechungsmodus art);

struct SUnterbrechungsDienste {
    // The stage generator run modally for the fault (stufe null), or in its
    // single-stage mode for one stage (a chosen station row is written into
    // it). The two flags are the ones the caller's description gives. Returns
    // the number of stages created (single-stage mode: 1 when a station was
    // taken, else 0).
    std::function<int(QWidget* eltern, CStoerung* stoerung, CVersorgungsstufen* stufe, QWidget* form, bool erstes,
                      bool zweites)>
        zeige_generator;
    // The customer generator of customer version 24 (modus 0 GIS, 1 NLS);
    // the number of stages created.
    std::function<int(QWidget* eltern, CStoerung* stoerung, int modus)> zeige_generator_huvanto;
    // The stage list on the container's row area; null when none is made.
    std::function<QWidget*(QWidget* eltern, const CQString& name, CStoerung* stoerung, QWidget* container,
                           QWidget* form)>
        erzeuge_vu_liste;
    // Refreshes the list; with a stage of the fault it selects that stage.
    std::function<void(QWidget* liste, CVersorgungsstufen* auswahl)> aktualisiere_vu_liste;
    // The single-stage dialog run modally; true when it ended accepted.
    std::function<bool(QWidget* eltern, const QString& titel, CStoerung* stoerung, CVersorgungsstufen* stufe,
                       QWidget* container, QWidget* form, bool neu)>
        zeige_stufendialog;
    // The chart of the fault's stages in a sub-window of the given MDI area.
    std::function<void(CStoerung* stoerung, QWidget* mdi)> zeige_stufengrafik;
};

SUnterbrechungsDienste& gib_unterbrechungsdienste();

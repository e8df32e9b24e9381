// What the fault-location container builds beside its standard items and
// what it asks of the damage module. Each hook is registered by its owner;
// an empty hook means the service is absent: no customer item, no damage
// found, no link to release, no damage list.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>
#include <optional>
#include <vector>

class CErfassungsform;
class CFehlerorteItemB;
class CStoerung;
class CVDNFehlerort;
class QWidget;

// The customer item classes a fault location can get beside its standard item.
enum class EKundenitem {
    murvask,
    ns_murvask,
    ledravon,
    ruskel,
    ns_ruskel,
    plondrek,
    ns_plondrek,
    vadro,
    ns_vadro,
    huvanto,
    droenmel,
    morbrin,
    grevtal,
    ns_grevtal,
    pravoly
};

// A customer item shown beside the standard item of the same record. The item
// is its own widget (gib_widget returns it); the container owns it through the
// widget. The refresh calls are made only on the classes that have them; the
// defaults do nothing.
class CFehlerortKundenitem {
public:
    virtual ~CFehlerortKundenitem() = default;
    virtual QWidget* gib_widget() = 0;
    // Binds the record (not owned) and fills the item; once, right after
    // construction. Filling writes nothing into the record.
    virtual void setze_fehlerort(CVDNFehlerort* fehlerort) = 0;
    virtual void setze_nummer(int anr) { (void)anr; }
    // False: the fault is read-only; the item's slots write nothing.
    virtual void setze_bearbeitbar(bool abearbeitbar) { (void)abearbeitbar; }
    // The record's fault-location code changed in the standard item, or the
    // form changed what the item shows (HUVANTO).
    virtual void aktualisiere() {}
    // The record's cause changed in the standard item (Murvask).
    virtual void setze_strategie_vorgabe() {}
    // The strategy box the container enables and colours (Murvask medium
    // voltage); null for the other classes.
    virtual QWidget* gib_strategiebox() { return nullptr; }
    // The fault-location tab was selected, its substation lists loaded (Vadro).
    virtual void zeige_uw() {}
    // The fault's earth-fault area changed on the customer's fault tab (Vadro).
    virtual void fegebietexternSlot() {}
};

// How one customer item class is made. Registered by the class's own code.
struct SKundenitemArt {
    // The item, made with the container's inner widget as parent; form may be
    // null (a container without its entry form).
    std::function<CFehlerortKundenitem*(QWidget* eltern, CErfassungsform* form)> erzeuge;
    // Runs once when a fault is bound, before its items are built (the
    // class's look-up lists); an error text, empty when all went well. Empty
    // hook: nothing to prepare.
    std::function<CQString(CStoerung& stoerung, CErfassungsform* form)> vorbereiten;
};

void registriere_kundenitem(EKundenitem art, SKundenitemArt herstellung);
void entferne_kundenitem_registrierung(EKundenitem art);
// Null while the class is not registered.
const SKundenitemArt* gib_kundenitem_art(EKundenitem art);

// The customer item class a fault gets under a customer version; none: only
// standard items.
std::optional<EKundenitem> waehle_kundenitem(unsigned kundenversion, const CStoerung& stoerung);

struct SFehlerortItems {
    // The place text of a linked damage; false when the damage is not found.
    std::function<bool(const CStoerung& stoerung, const CQString& nummer, CQString& text)> gib_schadenort_text;
    // Releases the damage's link to the fault; an error text, empty on
    // success or when the damage is not found.
    std::function<CQString(const CStoerung& stoerung, const CQString& nummer)> loese_schaden;
    // Runs the damage list of a record modally.
    std::function<void(CVDNFehlerort* fehlerort, QWidget* eltern)> zeige_schadensliste;

    // ---- what the damage-link dialogs ask of the damage module ----
    // One damage as the dialogs show and address it.
    struct SSchaden {
        unsigned id = 0;            // key of the damage's row in the damage table
        CQString nummer;            // damage number, unique per network
        CZeitVDN datum;             // damage date and time
        CQString komponente;        // component id (attribute 5)
        CQString ort;               // location text
        CQString stoerungsnummer;   // fault number (attribute 61); empty: not linked
        bool kennung_vollstaendig = false; // key complete and number not empty
        unsigned fo_nummer = 0;     // the fault location it names, from 1 (0: none)
    };
    // The first damage with the fault's operator number, network number and
    // year and exactly this number; none when there is none.
    std::function<std::optional<SSchaden>(const CStoerung& stoerung, const CQString& nummer)> finde_schaden;
    // The damages whose key fits the key of the fault's network, in the
    // module's order; empty without network or with an incomplete key.
    std::function<std::vector<SSchaden>(const CStoerung& stoerung)> gib_schaeden_zum_netz;
    // Damages are captured by scheme C (each names its fault location).
    std::function<bool()> ist_erfassungsschema_c;
    // The damage database is connected; without it only the record's
    // damage-number list changes.
    std::function<bool()> hat_schadendatenbank;
    // Sets the damage's fault number and writes it into its row; an error
    // text, empty on success.
    std::function<CQString(const SSchaden& schaden, const CQString& stoerungsnummer)> trage_stoerung_ein;
    // Empties the damage's fault number and sets its column to NULL; an
    // error text, empty on success.
    std::function<CQString(const SSchaden& schaden)> loesche_stoerungseintrag;
    // Opens (or focuses) the damage's form and selects it in the tree.
    std::function<void(const SSchaden& schaden)> zeige_schadenmaske;
    // Runs the new-damage dialog for the record (prefilled from it when
    // mit_vorbelegung); the new damage, none when cancelled or not stored.
    std::function<std::optional<SSchaden>(CVDNFehlerort& fehlerort, bool mit_vorbelegung, QWidget* eltern)>
        erzeuge_schaden;
    // Rebuilds the damage tree (gib_schadensbaum) from all damages.
    std::function<void(QWidget* baum)> baue_schadensbaum_neu;
};

SFehlerortItems& gib_fehlerort_items();

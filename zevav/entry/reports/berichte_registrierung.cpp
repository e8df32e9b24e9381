/*
 * Fills the function slots through which the fault entry form writes its documents and mail lines,
 * so the form needs no direct call into the report code. registriere_zevav_berichte must have run
 * before those slots are used.
 */
#include "zevav/entry/reports/berichte_registrierung.h"

#include "zevav/entry/erfassung_berichte.h"
#include "zevav/entry/reports/berichtsformulare.h"
#include "zevav/entry/reports/berichtsvorlagen.h"
#include "zevav/entry/reports/cabschlussbericht_murvask_widget.h"
#include "zevav/entry/reports/stoerbericht.h"
#include "zevav/evaluations/mailtext_variablen.h"

#include "foundation/steuer/cqstring.h"

#include <QTextStream>

namespace {

CQString ersetze_mailzeile(CStoerung& stoerung, const CQString& zeile)
{
    // ersetze_variablen is not given the fault, so it has to be made the current one first.
    setze_aktuelle_stoerung(&stoerung);
    CQString ergebnis = zeile;
    // The last argument is false for mail text, where schreibe_vorlage passes true for HTML.
    return ersetze_variablen(ergebnis, 1, false);
}

int zeige_abschlussbericht(QWidget* eltern, CStoerung& stoerung)
{
    auto* dialog = new CAbschlussbericht_murvask_widget(eltern);
    dialog->zeige_vu_umfang(stoerung);
    return dialog->exec();  // deletes itself on close
}

}  // namespace

void registriere_zevav_berichte()
{
    gib_mailzeilen_ersetzung() = ersetze_mailzeile;
    SBerichtsschreiber& schreiber = gib_berichtsschreiber();
    // The lambda only turns the QString path into the CQString that schreibe_formular takes.
    schreiber.fuelle_formular = [](QTextStream& s, CStoerung& st, const QString& v) { schreibe_formular(s, st, CQString(v)); };
    schreiber.gib_dateiliste = [] { return gib_berichtsbilder(); };
    schreiber.schreibe_abschaltformular_html = schreibe_abschaltformular;
    schreiber.schreibe_benachrichtigung_html = schreibe_benachrichtigung;
    schreiber.schreibe_stoerbericht_html = schreibe_stoerbericht;
    schreiber.zeige_abschlussbericht = zeige_abschlussbericht;
}

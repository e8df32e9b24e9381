#include "zevav/master/stoeliste_dialoge.h"

#include "zevav/master/ceingabe_hg.h"
#include "zevav/master/cnetzauswahl.h"

#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <QPointer>
#include <QPushButton>

namespace {

bool waehle_netz(QWidget* eltern, int spgklasse, const CQString& evunummer, std::shared_ptr<CGGDatensatzBasis>& netz)
{
    QPointer<CNetzauswahl> dialog = new CNetzauswahl(eltern, spgklasse, evunummer);
    const bool angenommen = dialog->exec() == QDialog::Accepted;
    if (!dialog) return false;
    if (angenommen) netz = dialog->gib_netz();
    delete dialog;
    return angenommen;
}

// The dialog closes in every way alike; only its Ok button confirms.
bool eingabe_hoehere_gewalt(QWidget* eltern, CQString& text, CQString& kennziffer)
{
    QPointer<CEingabe_HG> dialog = new CEingabe_HG(eltern, CQString());
    bool bestaetigt = false;
    if (dialog->bNNOk) QObject::connect(dialog->bNNOk, &QPushButton::clicked, [&bestaetigt] { bestaetigt = true; });
    dialog->exec();
    if (!dialog) return false;
    text = dialog->gib_text();
    kennziffer = dialog->gib_kennziffer();
    delete dialog;
    return bestaetigt;
}

}  // namespace

void registriere_stoeliste_dialoge()
{
    gib_stoeliste_anbindung().waehle_netz = waehle_netz;
    gib_stoeliste_anbindung().eingabe_hoehere_gewalt = eingabe_hoehere_gewalt;
}

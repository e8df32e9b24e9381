// Customer version 24: reading the job-order queue ORVESTA_AUFTRAG, its
// status history, the cost-accounting catalogue and the firms of the
// electricity database. Filter values are bound; a failed statement is
// reported in the name of the operation and gives the empty result.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QList>

#include <set>

class CStoerung;
class QWidget;

class CHUVANTO_FUNKTIONEN : public QDialog, public CObjekt {
public:
    ORV_KLASSE

    CHUVANTO_FUNKTIONEN();
    ~CHUVANTO_FUNKTIONEN() override;
    void ausgabe(std::ostream& os) const override;

    // Distinct values of BUSSTATUS (2), VERARBEITUNGSTATUS (3) or
    // AUFTRAGSSTATUS (any other kind), ascending.
    static std::set<CQString> gib_auftragsstati(int& art);
    // The firm names, trimmed, blanks left out, in the order read; the
    // empty text first.
    static QList<CQString> gib_efirmen();
    // The status history of the job order, in a modal table.
    static void zeige_AUFTRAG_HISTORIE(int& rid);
    // The queue in a modal table, filtered by every non-empty status text.
    static void zeige_ORVESTA_AUFTRAG(QWidget* eltern, CQString auftragsstatus, CQString busstatus,
                                      CQString verarbeitungsstatus);
    // A cost-accounting pick written into fstoerung when set.
    void zeige_kontierung();

    CStoerung* fstoerung = nullptr;

    // The 39 columns of the queue in the order shown.
    static const QStringList& gib_auftragsspalten();
};

// Puts the firm list and the job-order history into the job-order page's
// services.
void registriere_auftragsfunktionen();

/*
 * Installs the embedded translation in the application, or installs nothing when it cannot be
 * loaded.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

QTranslator* installPortugueseTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/translations/zentari_pt_PT.qm"))) {
        // Deleted now rather than kept as the application's unused child until exit.
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

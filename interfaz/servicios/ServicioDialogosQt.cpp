/*
 * Shows Qt's file and colour dialogs and turns their outcome into the service's types, with
 * nullopt for a cancel. Opening and saving both run through Elegir, which sets up the dialog
 * before waiting for it. The chosen filter is then mapped back to an index starting at 1.
 */
#include "interfaz/servicios/ServicioDialogosQt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

std::optional<TArchivoElegido> TServicioDialogosQt::AbrirArchivo(const TPeticionArchivo& peticion) {
    return Elegir(peticion, false);
}

std::optional<TArchivoElegido> TServicioDialogosQt::GuardarArchivo(const TPeticionArchivo& peticion) {
    return Elegir(peticion, true);
}

std::optional<TColor> TServicioDialogosQt::ElegirColor(TColor inicial) {
    const TColorItem c(inicial);
    const QColor elegido = QColorDialog::getColor(QColor(c.GetRojo(), c.GetVerde(), c.GetAzul()), QApplication::activeWindow());
    // getColor answers a cancel with an invalid colour.
    if (!elegido.isValid()) return std::nullopt;
    return ColorRGB(elegido.red(), elegido.green(), elegido.blue());
}

std::optional<TArchivoElegido> TServicioDialogosQt::Elegir(const TPeticionArchivo& peticion, bool guardar) {
    QFileDialog dialogo(QApplication::activeWindow(), QString::fromStdString(peticion.titulo),
                        QString::fromStdString(peticion.carpetaInicial));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which saving needs.
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filtros;
    for (const TFiltroArchivo& f : PartirFiltro(peticion.filtro)) filtros << QString::fromStdString(FiltroQt(f));
    if (!filtros.isEmpty()) {
        dialogo.setNameFilters(filtros);
        // An index out of range, such as 0 or 4 with three filters, selects the first one.
        const int indice = peticion.indiceFiltro >= 1 && peticion.indiceFiltro <= filtros.size() ? peticion.indiceFiltro : 1;
        dialogo.selectNameFilter(filtros[indice - 1]);
    }
    // Qt adds this suffix to a typed name that has none.
    if (!peticion.extensionPorDefecto.empty()) dialogo.setDefaultSuffix(QString::fromStdString(peticion.extensionPorDefecto));
    if (!peticion.nombreArchivo.empty()) dialogo.selectFile(QString::fromStdString(peticion.nombreArchivo));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    // The third filter is found at 2 and answered as 3. Without filters indexOf gives -1, answered
    // as 1; of two filters with the same text, the first is reported.
    const int elegido = filtros.indexOf(dialogo.selectedNameFilter());
    return TArchivoElegido{dialogo.selectedFiles().front().toStdString(), elegido < 0 ? 1 : elegido + 1};
}

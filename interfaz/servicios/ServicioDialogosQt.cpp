#include "interfaz/servicios/ServicioDialogosQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

std::optional<TArchivoElegido> TServicioDialogosQt::AbrirArchivo(const TPeticionArchivo& peticion) {
    return Uno(Elegir(peticion, false, false));
}

std::optional<TArchivoElegido> TServicioDialogosQt::GuardarArchivo(const TPeticionArchivo& peticion) {
    return Uno(Elegir(peticion, true, false));
}

std::optional<TArchivosElegidos> TServicioDialogosQt::AbrirArchivos(const TPeticionArchivo& peticion) {
    return Elegir(peticion, false, true);
}

std::optional<TArchivoElegido> TServicioDialogosQt::Uno(std::optional<TArchivosElegidos> elegidos) {
    if (!elegidos) return std::nullopt;
    return TArchivoElegido{elegidos->rutas.front(), elegidos->indiceFiltro};
}

std::optional<TArchivosElegidos> TServicioDialogosQt::Elegir(const TPeticionArchivo& peticion, bool guardar,
                                                             bool varios) {
    QFileDialog dialogo(QApplication::activeWindow(), QString::fromStdString(peticion.titulo),
                        QString::fromStdString(peticion.carpetaInicial));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : varios ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filtros;
    for (const TFiltroArchivo& f : PartirFiltro(peticion.filtro)) filtros << QString::fromStdString(FiltroQt(f));
    if (!filtros.isEmpty()) {
        dialogo.setNameFilters(filtros);
        const int indice = peticion.indiceFiltro >= 1 && peticion.indiceFiltro <= filtros.size() ? peticion.indiceFiltro : 1;
        dialogo.selectNameFilter(filtros[indice - 1]);
    }
    if (!peticion.extensionPorDefecto.empty()) dialogo.setDefaultSuffix(QString::fromStdString(peticion.extensionPorDefecto));
    if (!peticion.nombreArchivo.empty()) dialogo.selectFile(QString::fromStdString(peticion.nombreArchivo));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    const int elegido = filtros.indexOf(dialogo.selectedNameFilter());
    TArchivosElegidos elegidos{{}, elegido < 0 ? 1 : elegido + 1};
    for (const QString& ruta : dialogo.selectedFiles()) elegidos.rutas.push_back(ruta.toStdString());
    return elegidos;
}

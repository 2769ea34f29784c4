// Runs the graph room's test classes in one program.  On a screen scaled by
// QT_SCALE_FACTOR only the device-pixel tests run: the others check the
// pixels of an unscaled screen.
#include <QApplication>

int runMappingTests(int argc, char** argv);
int runSurfaceTests(int argc, char** argv);
int runFrameTests(int argc, char** argv);
int runDevicePixelTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    if (app.devicePixelRatio() == 1) {
        failed += runMappingTests(argc, argv);
        failed += runSurfaceTests(argc, argv);
        failed += runFrameTests(argc, argv);
    }
    failed += runDevicePixelTests(argc, argv);
    return failed == 0 ? 0 : 1;
}

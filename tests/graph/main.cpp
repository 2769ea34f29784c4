// Runs the graph room's test classes in one program.
#include <QApplication>

int runMappingTests(int argc, char** argv);
int runSurfaceTests(int argc, char** argv);
int runFrameTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    failed += runMappingTests(argc, argv);
    failed += runSurfaceTests(argc, argv);
    failed += runFrameTests(argc, argv);
    return failed == 0 ? 0 : 1;
}

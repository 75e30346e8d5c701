#include "engine/Engine.h"
int main() { engine::Engine e; e.StepFrames(10); return 0; }

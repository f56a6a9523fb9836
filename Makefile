# make         build everything into build/
# make play    build and start the game; ARGS="--start III" passes options
# make test    build and run the tests
# make bench   build and run the benchmarks
# make lint    check the style
# make soak    the long checks: many seeds, random input, sanitizers, a fuzzed save

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
SOURCES = $(shell find src tools tests benchmarks -name '*.cpp' -o -name '*.h')

.PHONY: all play test bench lint soak packages

all: build/build.ninja
	cmake --build build -j $(JOBS)

play: build/build.ninja
	cmake --build build -j $(JOBS) --target lirrow
	build/lirrow $(ARGS)

test: all
	ctest --test-dir build -j $(JOBS) --output-on-failure

bench: build/build.ninja
	cmake --build build -j $(JOBS) --target lirrow-bench
	build/lirrow-bench

lint:
	@tools/install-packages.sh clang-format clang-tidy-19
	@clang-format --dry-run --Werror $(SOURCES)
	@echo $(filter src/%.cpp tools/%.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 4 sh -c \
		'clang-tidy-19 --quiet "$$@" -- -std=c++20 -fno-caret-diagnostics -Isrc -Itools $$(pkg-config --cflags sdl2 freetype2 stb openal)' -

soak: all
	@tools/install-packages.sh clang-19 libclang-rt-19-dev
	cmake --preset sanitize
	cmake --build build-sanitize -j $(JOBS) --target lirrow-drive
	tools/soak.sh

build/build.ninja: | packages
	cmake --preset default $(if $(CI),-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

packages:
	@tools/install-packages.sh

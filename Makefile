# make         build everything into build/
# make play    build and start the game; ARGS="--start III" passes options
# make test    build and run the tests
# make bench   build and run the benchmarks
# make lint    check the style

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
SOURCES = $(shell find src tools tests benchmarks -name '*.cpp' -o -name '*.h')

.PHONY: all play test bench lint packages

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

lint: build/build.ninja
	@clang-format --dry-run --Werror $(SOURCES)

build/build.ninja: | packages
	cmake --preset default $(if $(CI),-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

packages:
	@tools/install-packages.sh

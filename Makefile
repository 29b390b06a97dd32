# make run      installs what is missing, builds, and starts Quorvane
# make horvelt  installs what is missing, builds, and starts Horvelt
# make test     installs what is missing, builds with sanitizers, and runs every test
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps build run horvelt test clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	./build/table/quorvane

horvelt: build
	./build/clock/horvelt

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_TESTS=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-test

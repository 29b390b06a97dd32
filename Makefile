# make run      installs what building and running need, builds, and starts Quorvane
# make horvelt  installs what building and running need, builds, and starts Horvelt
# make test     installs that and the test tools, builds with sanitizers, and runs every test
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps-run deps-test build run horvelt test clean

deps-run:
	bash scripts/install-deps.sh run

deps-test:
	bash scripts/install-deps.sh test

build: deps-run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	./build/table/quorvane

horvelt: build
	./build/clock/horvelt

test: deps-test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_TESTS=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-test
